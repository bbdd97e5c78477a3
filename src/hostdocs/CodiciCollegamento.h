#pragma once

#include <QAbstractListModel>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The work mode in which the link table window associates oil operations to document types.
inline const QString kLavoroOperazioniOlio = QStringLiteral("01");

// The host tables of the link table, by the index of their option (0 to 14).
namespace TabelleCollegamento {

inline constexpr qint16 kNumero = 15;
inline constexpr qint16 kTipiDocumento = 11;
inline constexpr qint16 kClienti = 12;
inline constexpr qint16 kClassificazioneClienti = 14;
inline constexpr qint16 kCodiciIva = 4;

// The kind letter (Tipo_Tab) of an option in a work mode: work mode "02" lists suppliers ("F")
// under option 12. A null character outside 0-14.
QChar tipo(qint16 indice, const QString& tipoLavoro);
// The caption of an option in a work mode.
QString didascalia(qint16 indice, const QString& tipoLavoro);
// Whether the option is offered in the work mode.
bool visibile(qint16 indice, const QString& tipoLavoro);
// The option chosen when the window opens.
qint16 predefinita(const QString& tipoLavoro);

} // namespace TabelleCollegamento

// One host record of the list: its code and what the link table holds for it.
struct RigaCodici {
    QString codiceHost;    // the link key: the host code's first 10 characters
    QString codiceEsterno; // Cod_Tab_D; in the oil work mode the operation code
    QString tipoCollegato; // oil work mode: the linked unloading document type
    QString descrizione;

    bool operator==(const RigaCodici&) const = default;
};

// The fixed columns of the list lines.
namespace LineaCodici {

// Line 0: "|", 10 blanks, "|", 10 blanks, "|", 28 blanks.
QString intestazione();
// "|", the host code in 10, "|", the outside code in 10 (oil work mode: the operation code in
// 5 and the linked type in 5), "|", the description.
QString linea(const RigaCodici& riga, bool operazioniOlio);
// Cod_Tab_D as it reads into a row: the operation code and the linked type apart in the oil
// work mode, the whole code otherwise (leading blanks kept: kind "N" keeps its four slots).
void leggiCodTabD(const QString& codTabD, bool operazioniOlio, RigaCodici& riga);

} // namespace LineaCodici

// The list Cod_Ori: the heading line, then one line per host record, rendered in the fixed
// columns from the rows.
class ModelloCodici final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ModelloCodici(bool operazioniOlio, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

    void imposta(QList<RigaCodici> righe);
    // Rows after the heading line.
    int numeroRighe() const { return static_cast<int>(righe_.size()); }
    // The row of a list line, 1 to numeroRighe().
    const RigaCodici& riga(int linea) const;
    void aggiorna(int linea, const RigaCodici& riga);
    // The text of a list line, 0 being the heading line.
    QString linea(int linea) const;
    // The lines of the rows, in order (the heading line left out).
    QStringList lineeRighe() const;

private:
    bool operazioniOlio_;
    QList<RigaCodici> righe_;
};
