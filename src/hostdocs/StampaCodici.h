#pragma once

#include "core/PagineStampa.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

struct StatoStampa;

// The print of a link table's list ("Brogliaccio"): on the printer and the viewer in pages
// of 132-character lines under a heading, into a text file under the column heading alone.
// The lists differ by their column heading and the names of their kinds:
//
//   StampaCodici stampa(stato.stampa, StampaCodici::kExport);
class StampaCodici {
public:
    static inline const QString kNomeFile = QStringLiteral("Lista_Codici.txt");
    static constexpr qint16 kSeparatorePredefinito = 124;

    // A list: its 82-character column heading and the table name of each kind.
    struct Elenco {
        QString titoli;
        QString (*nomeTabella)(QChar tipo);
    };
    // The import link table (XX_TAB_IMPORT) and the export one (XX_TAB_EXPORT).
    static const Elenco kImport;
    static const Elenco kExport;

    explicit StampaCodici(StatoStampa& stato, const Elenco& elenco = kImport)
        : stato_(stato), elenco_(elenco) {}

    // Ok_Stampa_Click: prints the lines of the list on the device (printer, viewer or text
    // file) and closes it. false when the device was not opened (nothing printed) or a line
    // could not be written (reported).
    bool esegui(qint16 dispositivo, QChar tipo, const QStringList& linee);

    // The character that ends the wide heading lines.
    QChar separatore() const { return separatore_; }
    void impostaSeparatore(QChar separatore) { separatore_ = separatore; }

    // The heading lines of the last run, 1 to 8.
    const QString& intestazione(int numero) const {
        return Intestazione_.at(static_cast<size_t>(numero));
    }

    // The table name after "Brogliaccio Codici tabella ", by kind: of the import list and of
    // the export list.
    static QString nomeTabella(QChar tipo);
    static QString nomeTabellaExport(QChar tipo);
    // The separator of a code typed in its field (an empty one reads "124"): the character of
    // the number the text begins with; nullopt outside 0 to 255.
    static std::optional<QChar> carattereSeparatore(const QString& testo);

private:
    StatoStampa& stato_;
    Elenco elenco_;
    QChar separatore_ = QChar(kSeparatorePredefinito);
    PagineStampa::Slot Intestazione_{};
};
