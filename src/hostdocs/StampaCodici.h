#pragma once

#include "core/PagineStampa.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

struct StatoStampa;

// The print of the link table's list ("Brogliaccio"): on the printer and the viewer in pages
// of 132-character lines under a heading, into a text file under the column heading alone.
class StampaCodici {
public:
    static inline const QString kNomeFile = QStringLiteral("Lista_Codici.txt");
    static constexpr qint16 kSeparatorePredefinito = 124;

    explicit StampaCodici(StatoStampa& stato) : stato_(stato) {}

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

    // The table name after "Brogliaccio Codici tabella ", by kind.
    static QString nomeTabella(QChar tipo);
    // The separator of a code typed in its field (an empty one reads "124"): the character of
    // the number the text begins with; nullopt outside 0 to 255.
    static std::optional<QChar> carattereSeparatore(const QString& testo);

private:
    StatoStampa& stato_;
    QChar separatore_ = QChar(kSeparatorePredefinito);
    PagineStampa::Slot Intestazione_{};
};
